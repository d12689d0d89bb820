// Linked with the whole of one room's library and the rooms below it: the program links only if
// nothing in the room calls a room above it or beside it.
int main()
{
    return 0;
}
