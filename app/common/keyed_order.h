#pragma once

#include <QList>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

// A stable order of a list by a key read once per element (not at every
// comparison). The elements are moved along the cycles of the order where
// the list holds them: lists hold large records, and a second list of
// thousands of them costs more than the sort.
namespace KeyedOrder {

template<typename T, typename KeyOf, typename Before>
void sort(QList<T>& list, KeyOf keyOf, Before before)
{
    using Key = std::decay_t<std::invoke_result_t<KeyOf, const T&>>;
    std::vector<std::pair<Key, qsizetype>> keys;
    keys.reserve(size_t(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        keys.emplace_back(keyOf(list.at(i)), i);
    std::stable_sort(keys.begin(), keys.end(), [&before](const auto& a, const auto& b) { return before(a.first, b.first); });
    // keys[k].second: the position whose element goes to k.
    std::vector<bool> placed(keys.size(), false);
    for (size_t k = 0; k < keys.size(); ++k) {
        if (placed[k] || keys[k].second == qsizetype(k))
            continue;
        T first = std::move(list[qsizetype(k)]);
        size_t j = k;
        while (size_t(keys[j].second) != k) {
            list[qsizetype(j)] = std::move(list[keys[j].second]);
            placed[j] = true;
            j = size_t(keys[j].second);
        }
        list[qsizetype(j)] = std::move(first);
        placed[j] = true;
    }
}

} // namespace KeyedOrder
