#pragma once
// Bounded fuzzing for the readers' tests: inputs mutated from seeds by a
// generator with a fixed seed (every run tries the same inputs, so a failure
// is reproduced by running the test again), and a watchdog that ends the
// test program, naming the input, when one input takes too long.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QtGlobal>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace fuzzing {

// How many inputs a test tries: `normal` in the suite, HERDBOOK_FUZZ_ROUNDS
// when set (a longer run by hand).
inline int rounds(int normal)
{
    return qEnvironmentVariableIsSet("HERDBOOK_FUZZ_ROUNDS") ? qEnvironmentVariableIntValue("HERDBOOK_FUZZ_ROUNDS") : normal;
}

class Mutator
{
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    int below(int n) { return n <= 0 ? 0 : int(m_random() % unsigned(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // One to eight edits of `input`: a flipped bit, a byte set to anything or
    // to a byte that parsers treat specially, a run inserted, deleted,
    // repeated or taken from `others`, the end cut off.
    QByteArray mutate(QByteArray input, const QList<QByteArray> &others = {})
    {
        static const char special[] = {'\0', '\r', '\n', '\t', '\\', '{', '}', '[', ']', '=', ';', '"',
                                       '\'', '<', '>', '&', '-', ' ', '\x1a', '\x7f', '\x80', '\x81',
                                       '\x98', '\xc2', '\xc4', '\xe2', '\xef', '\xff', '0', '9'};
        const int edits = 1 + below(8);
        for (int e = 0; e < edits; ++e) {
            const int at = below(int(input.size()) + 1);
            switch (below(9)) {
            case 0:
                if (!input.isEmpty())
                    input[at % input.size()] = char(input[at % input.size()] ^ (1 << below(8)));
                break;
            case 1:
                if (!input.isEmpty())
                    input[at % input.size()] = char(below(256));
                break;
            case 2: input.insert(at, special[below(int(sizeof special))]); break;
            case 3: input.insert(at, QByteArray(1 + below(4), special[below(int(sizeof special))])); break;
            case 4: input.remove(at, 1 + below(16)); break;
            case 5: {
                const int length = below(32);
                const QByteArray run = input.mid(at, length);
                input.insert(at, run.repeated(1 + below(8)));
                break;
            }
            case 6:
                if (!others.isEmpty()) {
                    const QByteArray &other = others[below(int(others.size()))];
                    input.insert(at, other.mid(below(int(other.size()) + 1), 1 + below(64)));
                }
                break;
            case 7: input.truncate(at); break;
            default: {
                QByteArray noise(1 + below(8), '\0');
                for (char &c : noise)
                    c = char(below(256));
                input.insert(at, noise);
                break;
            }
            }
        }
        return input;
    }

private:
    std::mt19937 m_random;
};

// Ends the program with a message when arm() is not followed by disarm()
// within the limit: a reader that hangs must not stall the whole suite.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::milliseconds limit) : m_limit(limit), m_thread([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    void arm(std::string what)
    {
        std::lock_guard lock(m_mutex);
        m_what = std::move(what);
        m_armed = true;
        ++m_generation;
        m_changed.notify_all();
    }
    void disarm()
    {
        std::lock_guard lock(m_mutex);
        m_armed = false;
        ++m_generation;
        m_changed.notify_all();
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (!m_armed) {
                m_changed.wait(lock);
                continue;
            }
            const unsigned generation = m_generation;
            if (!m_changed.wait_for(lock, m_limit, [&] { return m_stop || m_generation != generation; })) {
                std::fprintf(stderr, "Fuzzing: %s took longer than %lld ms\n", m_what.c_str(),
                             static_cast<long long>(m_limit.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::chrono::milliseconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_what;
    bool m_armed = false;
    bool m_stop = false;
    unsigned m_generation = 0;
    std::thread m_thread;
};

} // namespace fuzzing
