// Filter texts as a hostile user or a damaged saved query could give them:
// thousands of mutations of valid texts, from a fixed seed. Each one parses
// or is refused with a reason, renders as SQL and evaluates on a row, within
// a time limit and without a crash.

#include "platform/data/dialect.h"
#include "platform/data/filterexpression.h"
#include "testdict_dict/tables/ANIMALS.h"


#include <gtest/gtest.h>

#include <ctime>
#include <random>

using namespace testdict;
using data::FilterExpression;
using data::FilterScope;

namespace {

// The processor time this thread has used, in milliseconds: what the parsing
// costs, however busy the machine is with other work.
qint64 threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

const char *const kSeeds[] = {
    "ANI:DATUM >= ODDATUMA AND ANI:DATUM <= DODATUMA",
    "INRANGE(ANI:ROD, ODDATUMA, DODATUMA) AND NOT ANI:IME = 'HF'",
    "UPPER(SUB(ANI:OVL_LICE, 1, 3)) = 'ČAČ' OR INSTRING('ov', ANI:IME, 1, 1)",
    "ukdana > 365 AND ANI:ROD < TODAY() - 30",
    "(ANI:KAT * 2 + 1) % 3 = ANI:BROJ / 2 OR ~(ANI:UL <> 0)",
    "ANI:IDG & '-' & ANI:PIME = 'RS1-x''y'",
    "-(-9223372036854775807 - 1) % -1",
};

// Pieces that reach the parser's corners: limits of numbers, nesting, texts.
const char *const kPieces[] = {
    "(", ")", "((((", "))))", "NOT ", "~", "-", "+", "*", "/", "%", "&", "=", "<>", "<=", ">", ",", "'", "''",
    " AND ", " OR ", "9223372036854775807", "-9223372036854775808", "0", "-1", "1.5", ".", "::", "ANI:",
    "ANI:KAT", "ANI:UL", "ANI:CENA", "ANI:TEZINA", "ANI:IME", "ANI:ROD", "SUB(", "UPPER(", "INSTRING(", "INRANGE(",
    "TODAY()", "ODDATUMA", "ukdana", "loop", "\xc4\x8d", "\t", "#", "?", ":x",
};

QString mutate(const QString &text, std::mt19937 &random)
{
    auto pick = [&random](size_t n) { return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(random)); };
    QString s = text;
    const int steps = 1 + int(pick(4));
    for (int i = 0; i < steps; ++i) {
        const qsizetype at = s.isEmpty() ? 0 : qsizetype(pick(size_t(s.size()) + 1));
        switch (pick(6)) {
        case 0: s.insert(at, QString::fromUtf8(kPieces[pick(std::size(kPieces))])); break;
        case 1: s.remove(at, qsizetype(pick(6))); break;
        case 2: s.insert(at, QString(QChar(char16_t(pick(0x250))))); break;
        case 3: s.insert(at, s.mid(at, qsizetype(pick(40)))); break;   // a stretch repeated
        case 4: {
            // Deep nesting now and then.
            const QString piece = QString::fromUtf8(pick(2) ? "(" : "NOT ");
            s.insert(at, piece.repeated(qsizetype(pick(400))));
            break;
        }
        default: s = s.left(at) + QString::fromUtf8(kPieces[pick(std::size(kPieces))]) + s.mid(at + 1); break;
        }
    }
    return s;
}

TEST(FilterExpressionFuzz, EveryMutationParsesOrIsRefusedWithAReason)
{
    FilterScope scope;
    scope.addTable(0, ANIMALS::def());
    scope.addValue(QStringLiteral("ODDATUMA"), [] { return 740000; });
    scope.addValue(QStringLiteral("DODATUMA"), [] { return 741000; });
    scope.addExpression(QStringLiteral("ukdana"), QStringLiteral("ANI:DATUM - ANI:ROD"));
    scope.addExpression(QStringLiteral("loop"), QStringLiteral("loop + 1"));
    scope.setToday([] { return 740500; });
    const auto sqlite = data::Dialect::create(data::Engine::Sqlite);
    const auto postgres = data::Dialect::create(data::Engine::Postgres);
    const FilterExpression::RowValues row = [](int, int field) -> QVariant {
        if (field == ANIMALS::Field::IME || field == ANIMALS::Field::OVL_LICE || field == ANIMALS::Field::IDG)
            return QStringLiteral("Čačak ov");
        return field % 2 ? QVariant(qint64(-2147483647)) : QVariant(4294967295LL);
    };

    std::mt19937 random(20261217);
    const qint64 started = threadCpuMs();
    int parsed = 0, refused = 0;
    for (int i = 0; i < 4000; ++i) {
        const QString text = mutate(QString::fromUtf8(kSeeds[size_t(i) % std::size(kSeeds)]), random);
        const qint64 before = threadCpuMs();
        const FilterExpression e = FilterExpression::parse(text, scope);
        if (e.isValid()) {
            ++parsed;
            e.condition(*sqlite);
            e.condition(*postgres);
            e.valueSql(*sqlite);
            e.evaluate(row);
        } else {
            ++refused;
            EXPECT_FALSE(e.errorText().isEmpty()) << text.toStdString();
        }
        ASSERT_LT(threadCpuMs() - before, 2000) << "slow on: " << text.toStdString();
    }
    EXPECT_GT(parsed, 100);
    EXPECT_GT(refused, 100);
    EXPECT_LT(threadCpuMs() - started, 60000);
}

} // namespace
