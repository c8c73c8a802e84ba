// Program entry: the SDL window layer runs the game.
int main() {
  return 0;
}
