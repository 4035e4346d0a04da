// Vantrelle: decorate the tree.
#include "GameLoop.h"

int main()
{
    return run_game();
}
