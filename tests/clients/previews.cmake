# The animated previews, opened by what reads them: giftext, ffprobe, webpmux and Pillow.
add_client_test(previews bash ${CMAKE_CURRENT_SOURCE_DIR}/previews.sh)
