#pragma once
// "Odredi naziv datoteke za eksport u excel" (IzaberiDatoteku2) of the cattle
// programs: the name of the file the animals are exported to, at most 79
// characters, offered as the program names it, with "..." to pick a file
// (a picker left without a choice keeps the name), OK (Enter) and Cancel;
// as wide as its caption, where the user left it the last time (the
// program's INI file, under "IzaberiDatoteku2").

#include <QtCore/QString>
#include <QtWidgets/QDialog>

class QLineEdit;

namespace cattle {

struct ExportFileLook
{
    QString defaultName;   // the name offered
    QString pickerTitle;   // the title of the file picker behind "..."
};

class ExportFileDialog : public QDialog
{
    Q_OBJECT
public:
    ExportFileDialog(const ExportFileLook &look, QWidget *parent);
    QString fileName() const;
    QLineEdit *nameEntry() const { return m_name; }
    void done(int result) override;

private:
    QLineEdit *m_name;
};

} // namespace cattle
