// BulbSocket: a place on the tree that takes exactly one thrown bulb.
#ifndef BULB_SOCKET_H
#define BULB_SOCKET_H

#include "KoSprite.h"

class BulbSocket : public KoSprite {
public:
    using KoSprite::KoSprite;

    // True when the bulb goes in now: the socket is empty, the bulb lies
    // wholly inside it with a pixel to spare on every side, and it is
    // hanging near the top of its flight (vertical speed under 1.4 either
    // way). The socket is then filled for good.
    bool try_to_insert(KoSprite* bulb);

    bool filled = false;

private:
    bool holds_inside(const KoSprite* bulb) const;
};

#endif
