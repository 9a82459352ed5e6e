/*
 * Names the seven GRL: cells of the owners' origin list; each is told apart by its position alone.
 */
#include "ownerfills.h"

namespace common::cattle {

common::OriginCells originCells()
{
    return {QStringLiteral("GRL:IDG"),   QStringLiteral("GRL:TETOVIR_GR"), QStringLiteral("GRL:DATUM"),
            QStringLiteral("GRL:RASA"),  QStringLiteral("GRL:KLASA"),      QStringLiteral("GRL:STATUS"),
            QStringLiteral("GRL:OTAC")};
}

} // namespace common::cattle
