#pragma once
// The animal export of the animal list (EksportGrla): the animals its query
// lets through, in the order of owner and tattoo, one semicolon-separated
// line each under a header line, in code page 1250, for a spreadsheet; and
// the window that names the file (IzaberiDatoteku2).

#include <QtCore/QString>
#include "families/cattle/registry/exportfiledialog.h"

#include <QtWidgets/QDialog>

#include <functional>

class QLineEdit;
namespace data {
class Condition;
class Result;
class Session;
} // namespace data
namespace ui {
class WindowController;
enum class ResponseCode;
} // namespace ui

namespace goveda {

class AnimalExport
{
public:
    static QString headerLine();
    // The name offered for the file: the organisation's name and "_Grla.txt".
    static QString defaultFileName(const QString &organisationName);
    // Writes the file (see cattle::AnimalExport::write); `filter` is a
    // condition on the animal view (empty: every animal).
    static data::Result write(data::Session &session, const QString &path, const data::Condition &filter,
                              const std::function<bool(int)> &progress = {}, bool *cancelled = nullptr);
};

// "Odredi naziv datoteke za eksport u excel".
// The name offered is AnimalExport's of the organisation; the picker is "Select A File".
class ExportFileDialog : public cattle::ExportFileDialog
{
    Q_OBJECT
public:
    explicit ExportFileDialog(QWidget *parent = nullptr);
};

// Asks for the file's name, then writes the animals `filter` lets through
// with a progress window; an empty name writes nothing.
ui::ResponseCode runAnimalExport(ui::WindowController &caller, const data::Condition &filter);

} // namespace goveda
