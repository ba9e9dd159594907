// Entry point of the game; the command line is parsed by the application.
int main() { return 0; }
