# Phaser 3 in Chromium plays an exported character and a cast's atlas with the manual's recipe (docs/engine-files.md).
add_client_test(AnimationsInPhaser bash ${VARNHOLD_CLIENTS_DIR}/phaser.sh)
