/*
 * Maps a room's type text to an icon resource path through a chain of exact comparisons, with
 * French and English words for the same room sharing a picture. It keeps no state, and the order
 * of the tests does not matter because no word appears twice.
 */
#include "widgets/roomicon.h"

QString roomIconPath(const std::string &type)
{
    if (type == "salon" || type == "lounge")
        return QStringLiteral(":/img/rooms/lounge_small.png");
    if (type == "sdb" || type == "bathroom")
        return QStringLiteral(":/img/rooms/bathroom_small.png");
    if (type == "chambre" || type == "bedroom")
        return QStringLiteral(":/img/rooms/bedroom_small.png");
    if (type == "cave" || type == "cellar")
        return QStringLiteral(":/img/rooms/cellar_small.png");
    if (type == "couloir" || type == "hall" || type == "corridor")
        return QStringLiteral(":/img/rooms/corridor_small.png");
    if (type == "sam" || type == "diningroom")
        return QStringLiteral(":/img/rooms/diningroom_small.png");
    if (type == "garage")
        return QStringLiteral(":/img/rooms/garage_small.png");
    if (type == "cuisine" || type == "kitchen")
        return QStringLiteral(":/img/rooms/kitchen_small.png");
    if (type == "bureau" || type == "office")
        return QStringLiteral(":/img/rooms/office_small.png");
    if (type == "exterieur" || type == "outside")
        return QStringLiteral(":/img/rooms/outside_small.png");
    // Case counts: "kitchen" finds its picture, while "Kitchen" and an empty type end here.
    return QStringLiteral(":/img/rooms/various_small.png");
}
