# Paper dolls as a game composites them: the manifest read by Python's own JSON reader, the part
# sheets stacked by Pillow in its order, against the character sheet export writes.
add_client_test(PaperDollsInPillow bash ${VARNHOLD_CLIENTS_DIR}/dolls.sh)
