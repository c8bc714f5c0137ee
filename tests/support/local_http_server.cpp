#include "support/local_http_server.h"

#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <limits>

using namespace Qt::StringLiterals;

// Per-connection state, held by shared_ptr so that a pending pause timer keeps it alive after the
// map entry is gone. size is the body length to send (qint64 max when endless); sent counts body
// bytes taken by piece, before any chunk framing. answered stops request parsing, waiting holds
// pump during a pause, flooding holds it while flood runs, and ended marks the body as finished.
struct LocalHttpServer::Transfer {
    Reply reply;
    QByteArray path;
    QByteArray request;
    std::unique_ptr<QFile> file;
    qint64 size = 0;
    qint64 sent = 0;
    bool answered = false;
    bool waiting = false;
    bool ended = false;
    bool flooding = false;
};

LocalHttpServer::LocalHttpServer(QObject* parent) : QObject(parent), m_server(std::make_unique<QTcpServer>()) {}

LocalHttpServer::~LocalHttpServer()
{
    // Handlers are disconnected before abort, so that the disconnected lambda does not remove
    // entries from m_transfers while this loop walks it.
    for (auto it = m_transfers.begin(); it != m_transfers.end(); ++it) {
        it.key()->disconnect(this);
        it.key()->abort();
    }
}

bool LocalHttpServer::listen()
{
    // m_port is 0 on the first call, so the system picks a port; it is then stored, and a listen
    // after setReachable(false) asks for the same port, which keeps baseUrl valid.
    if (!m_server->listen(QHostAddress::LocalHost, m_port))
        return false;
    m_port = m_server->serverPort();
    // UniqueConnection keeps repeated listen calls from connecting onNewConnection more than once.
    connect(m_server.get(), &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection,
            Qt::UniqueConnection);
    return true;
}

QString LocalHttpServer::baseUrl() const { return u"http://127.0.0.1:%1"_s.arg(m_port); }

void LocalHttpServer::setReachable(bool reachable)
{
    // Reopening goes through listen and so reuses the stored port; closing stops new connections
    // but leaves open sockets alone.
    if (reachable && !m_server->isListening())
        listen();
    else if (!reachable)
        m_server->close();
}

QByteArray LocalHttpServer::Request::header(const QByteArray& name) const
{
    // Both names are lowered, so the match ignores case; the first matching header wins, and an
    // empty array comes back when none matches.
    for (const auto& [key, value] : headers)
        if (key.toLower() == name.toLower())
            return value;
    return {};
}

// Routing a path again replaces its earlier reply.
void LocalHttpServer::route(const QByteArray& path, Reply reply) { m_routes.insert(path, std::move(reply)); }

LocalHttpServer::Reply LocalHttpServer::redirect(const QString& location, int status)
{
    Reply reply;
    reply.status = status;
    reply.headers.append(qMakePair(QByteArray("Location"), location.toUtf8()));
    reply.body = "moved";
    return reply;
}

void LocalHttpServer::onNewConnection()
{
    // Drains every pending connection, each starting with an empty Transfer.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        m_transfers.insert(socket, std::make_shared<Transfer>());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64 written) {
            // Bytes count toward a path only once the transfer is answered, so they are head and
            // body bytes of the answer; each write completion then lets pump refill the socket.
            if (auto transfer = m_transfers.value(socket); transfer && transfer->answered)
                m_bytesSent[transfer->path] += written;
            pump(socket);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The socket is deleted later because this runs inside its own signal.
            m_transfers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::onReadyRead(QTcpSocket* socket)
{
    auto transfer = m_transfers.value(socket);
    // Once answered, further bytes are read and dropped, so a second request on the same
    // connection is never answered.
    if (!transfer || transfer->answered) {
        socket->readAll();
        return;
    }
    transfer->request += socket->readAll();
    if (!transfer->request.contains("\r\n\r\n"))
        return;
    const qsizetype headEnd = transfer->request.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = transfer->request.left(headEnd).split('\n');
    Request request;
    qint64 length = 0;
    // Index 0 is the request line. Lines are split on '\n' and trimmed, which also removes the
    // '\r'.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // A colon at 0 or missing means there is no header name, so the line is skipped.
        if (colon <= 0)
            continue;
        request.headers.append(qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
        if (line.left(colon).trimmed().toLower() == "content-length")
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    // A request with a body is answered once the whole body is in.
    request.body = transfer->request.mid(headEnd + 4);
    // Example: the blank line ends at index 100 and 150 bytes are in, so the body has 46 bytes;
    // with a Content-Length of 80 the server returns and parses the whole buffer again on the next
    // read.
    if (request.body.size() < length)
        return;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    // A request line without a target counts as "/".
    QByteArray path = first.size() > 1 ? first.at(1) : QByteArray("/");
    request.target = path;
    // Routing and counting use the path without its query, so "/a?b=1" counts as "/a". target
    // keeps the query.
    if (const qsizetype q = path.indexOf('?'); q >= 0)
        path.truncate(q);
    m_lastRequests.insert(path, request);
    transfer->answered = true;
    // Only the head is kept; lastHeader reads it, whatever the path.
    m_lastRequest = transfer->request.left(transfer->request.indexOf("\r\n\r\n"));
    respond(socket, path);
}

void LocalHttpServer::respond(QTcpSocket* socket, const QByteArray& path)
{
    auto transfer = m_transfers.value(socket);
    transfer->path = path;
    // Every request is counted here, unknown paths included.
    ++m_requests[path];
    Reply reply;
    if (m_routes.contains(path)) {
        reply = m_routes.value(path);
    } else {
        reply.status = 404;
        reply.body = "<html><body>Not found</body></html>";
        reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html")));
    }
    if (reply.endless) {
        // An empty endless body becomes "x", so that piece never divides by a zero size. size
        // becomes the largest qint64, so only dropAfter can end the body.
        if (reply.body.isEmpty())
            reply.body = "x";
        transfer->size = std::numeric_limits<qint64>::max();
    } else if (!reply.bodyFile.isEmpty()) {
        transfer->file = std::make_unique<QFile>(reply.bodyFile);
        // An unreadable body file stops the whole test run with qFatal.
        if (!transfer->file->open(QIODevice::ReadOnly))
            qFatal("local server: cannot read %s", qPrintable(reply.bodyFile));
        transfer->size = transfer->file->size();
    } else {
        transfer->size = reply.body.size();
    }
    // Every status carries the same reason phrase.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    // Precedence: chunked, then announced, then endless, then Exact or Longer. Missing adds no
    // length line. Example: with Longer, a 500-byte body is announced as 1500.
    if (reply.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (reply.announced >= 0)
        head += "Content-Length: " + QByteArray::number(reply.announced) + "\r\n";
    else if (reply.endless)
        ; // no length: the body simply never ends
    else if (reply.length == Reply::Length::Exact)
        head += "Content-Length: " + QByteArray::number(transfer->size) + "\r\n";
    else if (reply.length == Reply::Length::Longer)
        head += "Content-Length: " + QByteArray::number(transfer->size + 1000) + "\r\n";
    head += "Connection: close\r\n\r\n";
    // With chunkAnnounced, one hex chunk-size line follows the head (4096 becomes "1000"), and
    // piece then sends the body unframed.
    if (reply.chunked && reply.chunkAnnounced >= 0)
        head += QByteArray::number(reply.chunkAnnounced, 16) + "\r\n";
    // The reply is stored before pump runs, because pump and piece read it from the transfer.
    transfer->reply = std::move(reply);
    socket->write(head);
    pump(socket);
}

void LocalHttpServer::pump(QTcpSocket* socket)
{
    auto transfer = m_transfers.value(socket);
    if (!transfer || !transfer->answered || transfer->waiting || transfer->flooding)
        return;
    const Reply& reply = transfer->reply;
    // Example: size 10000 with dropAfter 2500 gives a limit of 2500.
    const qint64 limit = reply.dropAfter >= 0 ? qMin(transfer->size, reply.dropAfter) : transfer->size;
    // After a flood that finished, ended is set, so later pumps skip flood and go to the closing
    // branch.
    if (reply.flood && !transfer->ended) {
        flood(socket, transfer, limit);
        return;
    }
    // A few pieces in the socket's buffer at a time, never the whole body.
    while (socket->bytesToWrite() < 4 * reply.pieceSize) {
        if (transfer->sent >= limit) {
            // The last chunk, unless the body is cut.
            if (reply.chunked && reply.chunkAnnounced < 0 && reply.dropAfter < 0 && !transfer->ended)
                socket->write("0\r\n\r\n");
            transfer->ended = true;
            // disconnectFromHost closes only once the pending bytes are written.
            socket->disconnectFromHost();
            return;
        }
        const QByteArray next = piece(*transfer, qMin(reply.pieceSize, limit - transfer->sent));
        // An empty piece, such as a file that ends early, ends the connection at once.
        if (next.isEmpty()) {
            socket->abort();
            return;
        }
        socket->write(next);
        // With a pause, one piece goes out per timer. waiting blocks the bytesWritten-driven pumps
        // meanwhile, and the guard skips the pump when the socket is gone.
        if (reply.pauseMs > 0) {
            transfer->waiting = true;
            QPointer<QTcpSocket> guard(socket);
            QTimer::singleShot(reply.pauseMs, this, [this, guard, transfer] {
                transfer->waiting = false;
                if (guard)
                    pump(guard);
            });
            return;
        }
    }
}

// The next piece of the body, framed as a chunk of its own where asked.
QByteArray LocalHttpServer::piece(Transfer& transfer, qint64 n) const
{
    const Reply& reply = transfer.reply;
    QByteArray piece;
    if (transfer.file)
        piece = transfer.file->read(n);
    else if (reply.endless)
        piece = reply.body.repeated(n / reply.body.size() + 1).left(n);
    else
        piece = reply.body.mid(transfer.sent, n);
    // sent counts unframed bytes, so it compares directly with size and limit.
    transfer.sent += piece.size();
    // Example: a 300-byte piece becomes "12c\r\n", the data, then "\r\n".
    if (!piece.isEmpty() && reply.chunked && reply.chunkAnnounced < 0)
        piece = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    return piece;
}

void LocalHttpServer::flood(QTcpSocket* socket, const std::shared_ptr<Transfer>& transfer, qint64 limit)
{
    const Reply& reply = transfer->reply;
    // flooding makes the pumps that bytesWritten triggers during waitForBytesWritten return at
    // once, so they do not re-enter.
    transfer->flooding = true;
    while (transfer->sent < limit && socket->state() == QAbstractSocket::ConnectedState) {
        socket->write(piece(*transfer, qMin(reply.pieceSize, limit - transfer->sent)));
        // Waits for the connection alone; a reader that stops reading for
        // long ends the flood, and the event loop takes over again.
        bool moving = true;
        // Up to four pieces stay queued; each wait lasts at most 2000 ms.
        while (moving && socket->bytesToWrite() > 4 * reply.pieceSize)
            moving = socket->waitForBytesWritten(2000);
        // On a stalled reader, ended stays false, so the next pump from the event loop starts
        // flood again where sent left off.
        if (!moving)
            break;
    }
    transfer->flooding = false;
    if (transfer->sent >= limit)
        transfer->ended = true;
    if (socket->state() == QAbstractSocket::ConnectedState && transfer->ended)
        socket->disconnectFromHost();
}

int LocalHttpServer::totalRequests() const
{
    int total = 0;
    // A sum over every path, so 404 answers count too.
    for (int n : m_requests)
        total += n;
    return total;
}

QByteArray LocalHttpServer::lastHeader(const QByteArray& name) const
{
    // Searches only the head of the last request on any path; the request line is tested like a
    // header and matches only if its text before the first colon equals the name.
    for (const QByteArray& line : m_lastRequest.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// The thread is created here but started only by start().
ThreadedHttpServer::ThreadedHttpServer() : m_thread(new QThread) {}

ThreadedHttpServer::~ThreadedHttpServer()
{
    // The server and its context live in the worker thread, so they are deleted there, blocking
    // until done, before the thread is stopped. Nothing was built if start never ran.
    if (m_context) {
        QMetaObject::invokeMethod(m_context, [this] {
            delete m_server;
            delete m_context;
        }, Qt::BlockingQueuedConnection);
    }
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void ThreadedHttpServer::route(const QByteArray& path, LocalHttpServer::Reply reply)
{
    // Routes are kept until start hands them to the server in its thread.
    m_routes.append(qMakePair(path, std::move(reply)));
}

bool ThreadedHttpServer::start()
{
    // The thread must run before the blocking call below, or that call could never be served.
    m_thread->start();
    auto* context = new QObject;
    // Moving the context makes invokeMethod run the lambdas in the worker thread, where the server
    // is then created and lives.
    context->moveToThread(m_thread);
    m_context = context;
    bool listening = false;
    // listening is captured by reference; that is sound because the call blocks until the lambda
    // has run. m_baseUrl is set there before start returns.
    QMetaObject::invokeMethod(m_context, [this, &listening] {
        m_server = new LocalHttpServer;
        for (const auto& [path, reply] : m_routes)
            m_server->route(path, reply);
        listening = m_server->listen();
        m_baseUrl = m_server->baseUrl();
    }, Qt::BlockingQueuedConnection);
    return listening;
}

int ThreadedHttpServer::requests(const QByteArray& path) const
{
    int n = 0;
    // Reads the counter in the server's thread and needs start() to have run, since m_context is
    // null before.
    QMetaObject::invokeMethod(m_context, [&] { n = m_server->requests(path); }, Qt::BlockingQueuedConnection);
    return n;
}

qint64 ThreadedHttpServer::bytesSent(const QByteArray& path) const
{
    qint64 n = 0;
    QMetaObject::invokeMethod(m_context, [&] { n = m_server->bytesSent(path); }, Qt::BlockingQueuedConnection);
    return n;
}
