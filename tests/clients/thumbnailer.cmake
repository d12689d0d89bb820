# The thumbnailer entry, run as a file manager's thumbnailer runs it: its Exec line with the
# file, the output and the size put in, the picture opened by Pillow.
add_client_test(ThumbnailerAsAFileManagerRunsIt bash ${VARNHOLD_CLIENTS_DIR}/thumbnailer.sh
                ${CMAKE_SOURCE_DIR}/packaging/org.varnhold.Varnhold.thumbnailer
                ${CMAKE_SOURCE_DIR}/packaging/org.varnhold.Varnhold.mime.xml)
