# The desktop's list of recently used files, as the window leaves it after File → Open, read by
# GLib's GBookmarkFile, the reader of GTK's recent files, file managers' "Recent" and the portal.
add_client_test(RecentFilesInGLib bash ${VARNHOLD_CLIENTS_DIR}/recent.sh)
