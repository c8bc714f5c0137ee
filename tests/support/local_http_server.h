#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <memory>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 file server on 127.0.0.1 for download tests and benchmarks.
// Each path answers a scripted reply: any status and headers (a redirect's
// Location), a body from memory or streamed from a file, the Content-Length
// announced, left out, larger than the body or any length at all, a body that
// stops after some bytes, one sent slowly (a drip), or one that never ends;
// with chunked framing, each piece a chunk of its own or a single chunk of any
// announced size.
// Unknown paths answer 404. Every answer closes its connection. A server runs
// in the thread that creates it; ThreadedHttpServer gives it a thread of its
// own, so that it keeps sending while the client's thread is busy.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QString bodyFile; // streamed instead of `body` when set
        enum class Length { Exact, Missing, Longer } length = Length::Exact;
        qint64 dropAfter = -1; // close the connection after this many body bytes
        int pauseMs = 0;       // pause before each piece of the body
        qint64 pieceSize = 64 * 1024;
        bool endless = false;      // `body` (or "x") repeated for ever
        qint64 announced = -1;     // a Content-Length of this value, whatever is sent
        // Chunked framing instead of a length: each piece of the body its own
        // chunk, or, when `chunkAnnounced` is set, one chunk of that size
        // (whatever is sent) followed by the body as it is.
        bool chunked = false;
        qint64 chunkAnnounced = -1;
        // The body written in a tight loop that waits only for the connection,
        // never for the event loop, so that a reader never finds it empty.
        // Up to `dropAfter` bytes when set.
        bool flood = false;
    };

    explicit LocalHttpServer(QObject* parent = nullptr);
    ~LocalHttpServer() override;

    bool listen();
    quint16 port() const { return m_port; }
    QString baseUrl() const;
    QUrl url(const QString& path) const { return QUrl(baseUrl() + path); }
    // Stops taking connections (the port then refuses them), or takes them again.
    void setReachable(bool reachable);

    void route(const QByteArray& path, Reply reply);
    // A redirect answer to another address.
    static Reply redirect(const QString& location, int status = 302);

    // Requests received for a path.
    int requests(const QByteArray& path) const { return m_requests.value(path); }
    // Every request received, whatever its path.
    int totalRequests() const;
    // Bytes written to the connections of a path's answers (head and body).
    qint64 bytesSent(const QByteArray& path) const { return m_bytesSent.value(path); }
    // A header of the last request received ("" when it had none).
    QByteArray lastHeader(const QByteArray& name) const;

    // The last request received for a path, its body read whole (by its
    // Content-Length) before the answer goes out.
    struct Request {
        QByteArray method;
        QByteArray target; // as sent: the path with its query, still percent-encoded
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray& name) const;
    };
    Request lastRequest(const QByteArray& path) const { return m_lastRequests.value(path); }

private:
    struct Transfer;
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const QByteArray& path);
    void pump(QTcpSocket* socket);
    QByteArray piece(Transfer& transfer, qint64 n) const;
    void flood(QTcpSocket* socket, const std::shared_ptr<Transfer>& transfer, qint64 limit);

    std::unique_ptr<QTcpServer> m_server;
    quint16 m_port = 0;
    QHash<QByteArray, Reply> m_routes;
    QHash<QByteArray, int> m_requests;
    QByteArray m_lastRequest;
    QHash<QByteArray, Request> m_lastRequests;
    QHash<QByteArray, qint64> m_bytesSent;
    QHash<QTcpSocket*, std::shared_ptr<Transfer>> m_transfers;
};

// A LocalHttpServer in a thread of its own: it writes as fast as the client
// takes, even while the client's thread is busy, as a real server would. Set
// the routes before start(); the counters are read across the thread.
class ThreadedHttpServer {
public:
    ThreadedHttpServer();
    ~ThreadedHttpServer();

    void route(const QByteArray& path, LocalHttpServer::Reply reply);
    bool start();
    QString baseUrl() const { return m_baseUrl; }
    QUrl url(const QString& path) const { return QUrl(m_baseUrl + path); }
    int requests(const QByteArray& path) const;
    qint64 bytesSent(const QByteArray& path) const;

private:
    class QThread* m_thread;
    QObject* m_context = nullptr;
    LocalHttpServer* m_server = nullptr;
    QList<QPair<QByteArray, LocalHttpServer::Reply>> m_routes;
    QString m_baseUrl;
};
