# RPG Maker and GameMaker are not in Debian: ImageMagick's identify reads the sizes and names of
# what export --preset writes for the sample walker, given a walk of three frames as RPG Maker's.
add_client_test(EnginePresetsInImageMagick bash ${VARNHOLD_CLIENTS_DIR}/presets.sh)
