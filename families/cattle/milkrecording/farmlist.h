#pragma once
// The head of the farm list (IspisFarmListaM) both cattle programs print for
// an owner: the owner's name, address, place and phone on the left, the
// breeder codes to fill in by hand, the title "FARM LIST" and, on the right,
// the organisation that takes the samples ("UZORKIVAČ"). And how the farm
// files of both programs (the farm list, the control plan, the laboratory's
// animals) are written behind the process window.

#include "platform/data/error.h"
#include "platform/report/item.h"
#include "platform/ui/procedure.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class QWidget;

namespace cattle {

// The sampling organisation as the program's settings name it.
struct SamplingOrganisation
{
    QString name;
    QString address;
    QString place;
    QString phones;
};

QList<report::Item> farmListHeader(const SamplingOrganisation &sampler);

// What writes a farm file: it reports its progress (false back: cancelled)
// and says whether it was cancelled.
using FarmFileProgress = std::function<bool(qint64 done, qint64 total)>;
using FarmFileWrite = std::function<data::Result(const FarmFileProgress &progress, bool *cancelled)>;

// `write` run in "Processing Records" under `procedure`: a failed write is
// told once ("Datoteka nije upisana:", or the file writer's own message that
// names the file), a cancel keeps the lines written.
// `title`: the progress window's own title ("Process Promene"), with
// "Processing Records" above its bar; empty: the window's usual look.
ui::ResponseCode runFarmFileWrite(const QString &procedure, QWidget *caller, const FarmFileWrite &write,
                                  const QString &title = QString());

} // namespace cattle
