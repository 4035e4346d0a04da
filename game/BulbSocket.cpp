#include "BulbSocket.h"

// The slowest a bulb may rise or fall, in pixels per move step, and still go in.
static const float insertion_speed_limit = 1.4f;

// The bulb's frame box lies inside the socket's, with a socket pixel beyond it on every side.
bool BulbSocket::holds_inside(const KoSprite* bulb) const
{
    return float(bulb->get_x()) > x &&
           float(bulb->get_y()) > y &&
           float(bulb->get_x() + bulb->get_width()) < x + float(get_width()) &&
           float(bulb->get_y() + bulb->get_height()) < y + float(get_height());
}

bool BulbSocket::try_to_insert(KoSprite* bulb)
{
    if (filled || !bb_80_collision(bulb) || !holds_inside(bulb))
        return false;
    if (!(bulb->y_velocity < insertion_speed_limit && bulb->y_velocity > -insertion_speed_limit))
        return false;
    filled = true;
    return true;
}
