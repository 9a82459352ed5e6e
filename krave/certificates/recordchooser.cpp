/*
 * Shows a small window of animal kind, breed and scores choices, and turns them into calls of a
 * print callback given to the constructor. startup() builds the controls and fills them from the
 * shared period and code-list values; accept(), run by OK, writes the choices back there and then
 * prints. The breed text decides how many forms come out, so one OK can call the callback more
 * than once. accept() reads controls that startup() makes, so it must run after it.
 */
#include "recordchooser.h"

#include "krave/codelists/kravecodelistvalues.h"
#include "krave_dict/tables/Rase.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

namespace krave {

ShowRecordChooser::ShowRecordChooser(const ui::ProcedureCall &call, Print print)
    : WindowController(call, ui::ProcedureKind::PlainWindow), m_print(std::move(print))
{
}

int ShowRecordChooser::startup()
{
    auto *page = new QWidget;
    page->setWindowTitle(QStringLiteral("Odredi vrstu zapisnika"));
    auto *group = new QGroupBox(QStringLiteral("Koji zapisnik:"), page);
    auto *groupLayout = new QVBoxLayout(group);
    m_kinds = new QButtonGroup(page);
    const std::pair<const char *, BlankRecordKind::Animals> kinds[] = {
        {"Krave", BlankRecordKind::Animals::Cows},
        {"Junice", BlankRecordKind::Animals::Heifers},
        {"Sva grla", BlankRecordKind::Animals::All}};
    for (const auto &[text, animals] : kinds) {
        auto *button = new QRadioButton(QString::fromUtf8(text), group);
        // The enum value is the button's id, which lets accept() cast checkedId() straight back to
        // it.
        m_kinds->addButton(button, int(animals));
        groupLayout->addWidget(button);
    }
    // With one button checked from the start in an exclusive group, checkedId() cannot return -1
    // in accept().
    m_kinds->button(int(BlankRecordKind::Animals::All))->setChecked(true);
    m_breeds = new QComboBox(page);
    m_breeds->setObjectName(QStringLiteral("RASA"));
    // The open list is one column headed "RASA".
    auto *breedRows = new QStandardItemModel(0, 1, m_breeds);
    breedRows->setHorizontalHeaderLabels({QStringLiteral("RASA")});
    m_breeds->setModel(breedRows);
    // A combo box's usual list view shows no column heading, so a tree view made flat stands in
    // for it.
    auto *breedView = new QTreeView(m_breeds);
    breedView->setRootIsDecorated(false);
    breedView->setItemsExpandable(false);
    m_breeds->setView(breedView);
    data::Session &s = *session();
    if (s.access<Rase>().open()) {
        data::Statement st(s, QStringLiteral("SELECT RASA FROM {Rase} ORDER BY RASA"));
        if (st.exec())
            while (st.next())
                m_breeds->addItem(st.value(0).toString().trimmed());
    }
    // A breed missing from the list gives -1, which clears the first entry that Qt selects by
    // itself when a row is added to an empty list.
    m_breeds->setCurrentIndex(m_breeds->findText(ui::AppState::instance().period().breed.trimmed()));
    m_scores = new QCheckBox(QStringLiteral("Ocene na zapisniku"), page);
    m_scores->setChecked(codeListValues().scoresOnBlankRecord);
    QPushButton *ok = ui::acceptButton(QStringLiteral("&OK"), QStringLiteral("ok"), page);
    QPushButton *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), page);
    cancel->setToolTip(QStringLiteral("Cancel Operation"));
    auto *grid = new QGridLayout;
    grid->addWidget(group, 0, 0, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Izaberi rasu:"), page), 0, 1);
    grid->addWidget(m_breeds, 1, 1, Qt::AlignTop);
    grid->addWidget(m_scores, 2, 0, 1, 2);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addLayout(ui::buttonRow({ok, cancel}));
    setWidget(page);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    finishOn(cancel, ui::ResponseCode::Cancelled);
    // Enter moves on between the controls, not onto OK (nor Cancel).
    if (navigator())
        navigator()->excludeControl(ok);
    return 0;
}

void ShowRecordChooser::accept()
{
    // The breed chosen here is the one the other dialogs offer next.
    ui::AppState &state = ui::AppState::instance();
    ui::Period period = state.period();
    // With nothing selected the period keeps its breed, and the forms below follow that one.
    if (m_breeds->currentIndex() >= 0)
        period.breed = m_breeds->currentText();
    // Stored before printing, so a callback that reads the shared period finds the new breed.
    state.setPeriod(period);
    // "Ocene na zapisniku" is the program's one switch: the next window that
    // shows it shows what was chosen here.
    codeListValues().scoresOnBlankRecord = m_scores->isChecked();
    const auto animals = BlankRecordKind::Animals(m_kinds->checkedId());
    // For example "SIMHF" gives two calls, Simmental and then Holstein-Friesian, with the same
    // kind and scores.
    for (const BlankRecordKind::Breed breed : blankRecordBreeds(period.breed.trimmed()))
        m_print({breed, animals}, m_scores->isChecked());
    finish(ui::ResponseCode::Completed);
}

} // namespace krave
