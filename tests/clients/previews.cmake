# The animated previews, opened by what reads them: giftext, ffprobe, webpmux and Pillow.
add_client_test(AnimatedPreviewsInTheirReaders bash ${VARNHOLD_CLIENTS_DIR}/previews.sh)
