#include "RandomNumbers.h"

namespace {

// One step of the Lehmer sequence x * 16807 mod (2^31 - 1), in Schrage's
// way so that it never overflows 32 bits.
Sint32 lehmer_step(Sint32 x)
{
    Sint32 high = x / 127773;
    Sint32 low = x % 127773;
    Sint32 word = 16807 * low - 2836 * high;
    return word < 0 ? word + 2147483647 : word;
}

} // namespace

void RandomNumbers::set_seed(Uint32 seed)
{
    Sint32 x = seed == 0 ? 1 : Sint32(seed);
    table[0] = Uint32(x);
    for (int i = 1; i < degree; ++i) {
        x = lehmer_step(x);
        table[i] = Uint32(x);
    }
    front = separation;
    rear = 0;
    for (int i = 0; i < 10 * degree; ++i)
        next();
}

int RandomNumbers::next()
{
    table[front] += table[rear];
    int number = int(table[front] >> 1);
    front = front + 1 == degree ? 0 : front + 1;
    rear = rear + 1 == degree ? 0 : rear + 1;
    return number;
}
