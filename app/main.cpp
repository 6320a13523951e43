// Entry point; the command line is handled in app/ as the game grows.
int main() { return 0; }
