# Krita opens the layered files, the .psd and the .ora, and writes back what it found as its own
# OpenRaster file: every layer by name, in order and in place, the picture as the tile.
add_client_test(LayeredFilesInKrita bash ${VARNHOLD_CLIENTS_DIR}/krita.sh ${VARNHOLD_CLIENTS_DIR}/krita_layers.py)
