#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <memory>

class QTcpServer;
class QTcpSocket;

// A local stand-in of the maker's web service: registration, sign-in,
// password recovery and the latest version, over HTTP/1.1 on 127.0.0.1 only.
// Passwords are kept as salted PBKDF2-HMAC-SHA256 hashes, never in the clear;
// e-mails are compared and kept in lower case. The tests start one in-process;
// the program glebora-standin serves one to the application on a machine that
// cannot reach the maker's service.
//
// The tests can also make it misbehave: answer a path with a scripted reply,
// never answer, never read, answer late or a byte at a time, or speak TLS with a certificate that
// nobody trusts.
class StandInService : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Where the accounts are kept between runs (JSON, readable only by its
        // owner); empty keeps them in memory.
        QString dataFile;
        int pbkdf2Iterations = 100000;
        // What GET /versao/consultar?aplicacao=GLEBORA answers.
        QString versao = QStringLiteral("1.0.2+2");
        // TLS with a freshly made self-signed certificate.
        bool tls = false;
        // One line per request on standard output (the program).
        bool verbose = false;
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        // Further headers, in order (a redirect's Location).
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    enum class Behaviour {
        Normal,
        Silent, // reads the request, never answers
        Deaf,   // accepts the connection, never reads from it
        Trickle, // answers the headers at once, then one byte of the body every 100 ms
    };

    struct Request {
        QByteArray method;
        QByteArray target; // path and query
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray& name) const;
        QByteArray path() const;
    };

    StandInService();
    explicit StandInService(Options options, QObject* parent = nullptr);
    ~StandInService() override;

    // Listens on 127.0.0.1 (port 0: any free port).
    bool listen(quint16 port = 0);
    // Stops taking connections (the port then refuses them), or takes them
    // again on the same port.
    void setReachable(bool reachable);
    quint16 port() const;
    // "http://127.0.0.1:<port>" (https with tls).
    QString baseUrl() const;

    // Accounts.
    QVariantMap addUser(const QString& nome, const QString& email, const QString& senha);
    int userCount() const { return int(m_users.size()); }
    // The account as kept (for checks that no password is kept in the clear).
    QByteArray storedForm() const;

    // Misbehaviour, for tests.
    void scriptReply(const QByteArray& path, Reply reply);
    void setBehaviour(Behaviour behaviour) { m_behaviour = behaviour; }
    void setResponseDelay(int milliseconds) { m_delayMs = milliseconds; }
    void setVersao(const QString& versao) { m_options.versao = versao; }

    // What came in.
    const QList<Request>& requests() const { return m_requests; }
    int connectionCount() const { return m_connections; }
    const QStringList& issuedTokens() const { return m_tokens; }

    // Forgets accounts, scripts, requests and misbehaviour.
    void reset();

signals:
    void requestReceived();

private:
    struct User {
        qint64 id = 0;
        QString uuid;
        QString nome;
        QString email;
        QByteArray salt;
        QByteArray hash;
        int iterations = 0;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    Reply route(const Request& request);
    Reply registerUser(const QVariantMap& body);
    Reply login(const QVariantMap& body);
    Reply forgot(const QVariantMap& body);
    void respond(QTcpSocket* socket, const Reply& reply);
    QVariantMap publicForm(const User& user) const;
    User* findUser(const QString& email);
    QByteArray hashOf(const QString& senha, const QByteArray& salt, int iterations) const;
    void load();
    void saveToFile() const;

    Options m_options;
    std::unique_ptr<QTcpServer> m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<User> m_users;
    QHash<QByteArray, Reply> m_scripts;
    QList<Request> m_requests;
    QStringList m_tokens;
    Behaviour m_behaviour = Behaviour::Normal;
    int m_delayMs = 0;
    int m_connections = 0;
    quint16 m_port = 0;
};
