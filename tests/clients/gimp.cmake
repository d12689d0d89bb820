# GIMP 2.10, Debian's, opens the Photoshop file of a sample character in batch mode and reports its
# size, its layers in order with their places, and a few pixels.
add_client_test(PsdInGimp bash ${VARNHOLD_CLIENTS_DIR}/gimp-psd.sh ${VARNHOLD_CLIENTS_DIR}/gimp-psd.scm)
