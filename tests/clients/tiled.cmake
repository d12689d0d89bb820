# The Tiled tileset of an animated character, read by Tiled itself (its JSON export of the tileset)
# and drawn by Tiled's map renderer with the character placed as a tile object.
add_client_test(TilesetInTiled /usr/bin/python3 ${VARNHOLD_CLIENTS_DIR}/tiled_tileset.py)
