#pragma once

#include <QList>

// Cutting long lists into batches (the phytosanitary import inserts 10,000 rows at a time).
class AppList {
public:
    static constexpr qsizetype kChunkSize = 10000;

    // Consecutive chunks of kChunkSize items in order, the last holding the rest; an
    // empty list gives no chunk.
    template <typename T>
    static QList<QList<T>> splitList(const QList<T>& items, qsizetype chunkSize = kChunkSize)
    {
        QList<QList<T>> chunks;
        if (chunkSize <= 0)
            return chunks;
        for (qsizetype start = 0; start < items.size(); start += chunkSize)
            chunks.append(items.mid(start, chunkSize));
        return chunks;
    }
};
