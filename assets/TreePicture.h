// The Christmas tree: five tiers of branches, a garland, a few baubles,
// a star on top and a tub below. The sockets' places are left free of
// baubles so that empty sockets stand out.
#ifndef TREE_PICTURE_H
#define TREE_PICTURE_H

#include "Canvas.h"

Canvas paint_tree();

#endif
