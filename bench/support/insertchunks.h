// The rows an insert benchmark's side binds, made before its timed loop, for
// runs of any size: made a chunk at a time, so that a million rows hold no
// more memory than a chunk does. The first chunk is made once for every run
// of the side (before its first timed loop); each further one is made over
// the one before with the timing paused.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace benchsupport {

template<class Row>
class InsertChunks
{
public:
    // Writes rows `from` to `from + count - 1` into the vector (written over).
    using Make = void (*)(std::vector<Row> &, int from, int count);
    InsertChunks(Make make, int chunk) : m_make(make), m_chunk(chunk)
    {
        static const std::vector<Row> first = [make, chunk] {
            std::vector<Row> out;
            make(out, 0, chunk);
            return out;
        }();
        m_first = &first;
    }
    // `insert` takes the rows of each chunk of a run of `rows` rows, in order.
    template<class Insert> void run(benchmark::State &state, int rows, Insert insert)
    {
        for (int from = 0; from < rows; from += m_chunk) {
            const size_t count = size_t(std::min(m_chunk, rows - from));
            if (from > 0) {
                state.PauseTiming();
                m_make(m_later, from, int(count));
                state.ResumeTiming();
            }
            const std::vector<Row> &chunk = from == 0 ? *m_first : m_later;
            insert(std::span<const Row>(chunk.data(), count));
        }
    }

private:
    Make m_make;
    int m_chunk;
    const std::vector<Row> *m_first = nullptr;
    std::vector<Row> m_later;
};

} // namespace benchsupport
