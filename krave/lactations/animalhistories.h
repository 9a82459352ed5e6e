#pragma once
// The animals of a run over many closed lactations (the recomputation of a
// period): each animal's test days and calvings, read in one ordered pass, and
// its birth date and breed from the register, held in a few flat buffers for
// the whole run, where a map of lists would make several for each animal and
// a text for each of its values. An animal is found by its identifier as
// LactationStore::historyKey keys it (trimmed, in capitals) and handed to the
// engine through one LactationInput whose lists keep their room from one
// animal to the next.

#include "common/lactation/lactation.h"
#include "common/lactation/trimmedtexts.h"
#include "platform/data/error.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <cstdint>
#include <vector>

namespace common::lactation { struct EventColumns; }
namespace data { class Session; }

namespace krave::Internal {

// `*out = QString::fromUtf8(utf8).trimmed()`, written into the room `out`
// already has where the text is plain ASCII (an identifier, a breed): a run
// that fills one text row after row allocates only where it grew.
void assignTrimmed(QString *out, QByteArrayView utf8);

// Texts read over a run (identifiers, breeds), each kept as its UTF-8 one
// after another in one buffer: no allocation for each of them.
class KeptTexts
{
public:
    // Where a text starts, its length, and whether it was NULL.
    struct Text
    {
        std::int64_t at = 0;
        std::int32_t size = 0;
        bool null = true;
    };
    Text keep(QByteArrayView bytes);
    // The kept bytes, valid until the next keep(); a null view for NULL.
    QByteArrayView bytes(const Text &text) const;

private:
    std::vector<char> m_bytes;
};

class AnimalHistories
{
public:
    // The test days and calvings of every animal that `condition` (on the
    // events' columns of `events`, its values from `values`) takes, read as
    // LactationStore::histories reads them: an animal's rows in the order of
    // its identifier, control date and row identifier, its calvings then in
    // calving-date order. Animals read before are kept.
    data::Result readHistories(data::Session &session, const common::lactation::EventColumns &events,
                               const QString &condition, const QVariantMap &values);
    // The register's facts of every animal that `sql` reads (its columns:
    // the identifier, the birth date, the breed), bound with `values`; of two
    // rows of one animal the later one counts.
    data::Result readFacts(data::Session &session, const QString &sql, const QVariantMap &values);

    // The animal whose key `identifier` (its UTF-8 as stored) has, -1 when none was read.
    int find(QByteArrayView identifier);
    // Whether the register's facts of `animal` were read, and those facts.
    bool hasFacts(int animal) const { return m_animals[size_t(animal)].facts; }
    qint32 birth(int animal) const { return m_animals[size_t(animal)].birth; }
    // The breed, trimmed (null where the register holds NULL), into `out`.
    void breed(int animal, QString *out) const;
    // The test days and calvings of `animal` into `input`'s lists (emptied
    // first, their room kept). `animal` -1 leaves them empty.
    void fill(int animal, common::lactation::LactationInput *input);

private:
    using Text = KeptTexts::Text;
    struct Animal
    {
        Text key;
        std::int32_t firstDay = 0, days = 0;
        std::int32_t firstCalving = 0, calvings = 0;
        bool facts = false;
        qint32 birth = 0;
        Text breed;
    };
    // A test day as the engine takes it, its status a spelling of m_statuses.
    struct Day
    {
        std::int32_t animal;
        qint32 date;
        int number;
        std::int32_t status;
        double morning, noon, evening, fat, fatCorrected, protein;
    };
    struct Birth
    {
        std::int32_t animal;
        qint32 date;
        int parity;
        qint32 inseminationDate;
        Text bull;
    };

    // The key of `identifier` into m_key.
    void makeKey(QByteArrayView identifier);
    // The animal of the key in m_key, added when `add` and there is none.
    int lookUp(bool add);
    void grow();
    std::int32_t statusOf(QByteArrayView bytes);

    std::vector<Animal> m_animals;
    std::vector<Day> m_days;
    std::vector<Birth> m_births;
    KeptTexts m_texts;                       // the keys, breeds and bulls
    std::vector<std::int32_t> m_slots;       // open addressing over m_animals by key, -1 free
    QByteArray m_key;                        // the key last made
    std::vector<std::pair<QByteArray, QString>> m_statuses;   // each spelling once, its text trimmed
    common::lactation::TrimmedTexts m_bulls;
};

} // namespace krave::Internal
