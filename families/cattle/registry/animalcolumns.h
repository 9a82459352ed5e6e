#pragma once
// Columns the cattle programs' animal lists show alike, over the program's
// animal records.

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QString>

namespace cattle {

// The animal's two breeds of its gene shares, each with its per cent in the
// picture `sharePicture`, under the heading "UDEO GENA".
template<class GRLA>
void addGeneShareColumns(ui::ListDeclaration &d, const char *sharePicture)
{
    using F = typename GRLA::Field;
    const QString genes = QStringLiteral("UDEO GENA");
    const QString share = QString::fromLatin1(sharePicture);
    d.column(QStringLiteral("RASA"), F::GR1, QStringLiteral("@s3")).group = genes;
    d.column(QStringLiteral("%"), F::GPR1, share).group = genes;
    d.column(QStringLiteral("RASA"), F::GR2, QStringLiteral("@s3")).group = genes;
    d.column(QStringLiteral("%"), F::GPR2, share).group = genes;
}

} // namespace cattle
