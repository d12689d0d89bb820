# A screen reader's view of the window: the desktop's accessibility bus (at-spi2), as Orca reads
# it, lists every control by role and name.
add_client_test(WindowInAtSpi bash ${VARNHOLD_CLIENTS_DIR}/atspi.sh ${VARNHOLD_CLIENTS_DIR}/atspi_tree.py)
