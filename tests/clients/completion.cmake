# The bash completion file, loaded by bash-completion as it loads an installed one.
add_client_test(CompletionInBash bash ${VARNHOLD_CLIENTS_DIR}/completion.sh
                ${CMAKE_SOURCE_DIR}/packaging/varnhold.bash-completion)
