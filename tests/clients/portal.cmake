# The desktop portal's file chooser, as GNOME shows it: xdg-desktop-portal with its GTK backend on
# a session bus of the test's own, answering the window's File → Open.
add_client_test(OpenThroughTheDesktopPortal bash ${VARNHOLD_CLIENTS_DIR}/portal.sh)
