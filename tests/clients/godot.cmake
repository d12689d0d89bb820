# Godot 4 is not in Debian: the character's .tscn and .tres are read by a strict reader of Godot's
# documented text format, which refuses anything the grammar does not allow.
add_client_test(GodotTextFormat /usr/bin/python3 ${VARNHOLD_CLIENTS_DIR}/godot_scene.py)
