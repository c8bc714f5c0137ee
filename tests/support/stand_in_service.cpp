#include "support/stand_in_service.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QByteArray randomBytes(int n)
{
    QByteArray out(n, Qt::Uninitialized);
    // A failing random source stops the run, so no salt or token is ever made from uninitialized
    // bytes.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), n) != 1)
        qFatal("stand-in: no secure random source");
    return out;
}

QByteArray jsonOf(const QVariantMap& map) { return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact); }

// Wraps text as a compact JSON object under the key "message".
StandInService::Reply message(int status, const QString& text)
{
    QVariantMap body;
    body.insert(u"message"_s, text);
    return {status, jsonOf(body)};
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 500:
        return "Internal Server Error";
    default:
        // Any other status gets a generic phrase.
        return "Status";
    }
}

// A self-signed certificate for 127.0.0.1 that no trust store knows.
bool makeSelfSigned(QSslCertificate& certificate, QSslKey& key)
{
    // A P-256 key, created fresh on each listen.
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    if (!pkey)
        return false;
    X509* x509 = X509_new();
    // Version value 2 is X.509 v3, which the subjectAltName extension requires.
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from an hour ago until a day ahead, so small clock differences do not make it not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
    X509_set_pubkey(x509, pkey);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes it self-signed.
    X509_set_issuer_name(x509, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x509, x509, nullptr, nullptr, 0);
    // Names both the IP and localhost, so a client can match either. The extension is left out
    // when it cannot be built.
    if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost")) {
        X509_add_ext(x509, san, -1);
        X509_EXTENSION_free(san);
    }
    // The result of signing is kept but not returned yet, so the export and the frees below run on
    // a single path.
    const bool signedOk = X509_sign(x509, pkey, EVP_sha256()) > 0;

    BIO* certBio = BIO_new(BIO_s_mem());
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, x509);
    PEM_write_bio_PrivateKey(keyBio, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    // The memory contents are copied into a QByteArray before the BIOs are freed.
    auto drain = [](BIO* bio) {
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        return QByteArray(data, int(n));
    };
    certificate = QSslCertificate(drain(certBio), QSsl::Pem);
    key = QSslKey(drain(keyBio), QSsl::Ec, QSsl::Pem);
    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(x509);
    EVP_PKEY_free(pkey);
    // True only if signing worked and Qt parses both the certificate and the key back.
    return signedOk && !certificate.isNull() && !key.isNull();
}

} // namespace

QByteArray StandInService::Request::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QByteArray StandInService::Request::path() const
{
    const qsizetype q = target.indexOf('?');
    // Example: "/login?x=1" gives "/login".
    return q < 0 ? target : target.left(q);
}

StandInService::StandInService() : StandInService(Options{}) {}

StandInService::StandInService(Options options, QObject* parent) : QObject(parent), m_options(std::move(options))
{
    // Users from the data file, when there is one, are known from the start.
    load();
}

StandInService::~StandInService() = default;

bool StandInService::listen(quint16 port)
{
    if (m_options.tls) {
        auto server = std::make_unique<QSslServer>();
        QSslCertificate certificate;
        QSslKey key;
        if (!makeSelfSigned(certificate, key))
            return false;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(certificate);
        configuration.setPrivateKey(key);
        // VerifyNone means the server asks clients for no certificate.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(configuration);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    connect(m_server.get(), &QTcpServer::newConnection, this, &StandInService::onNewConnection);
    // Port 0 lets the system choose; port() then reports the choice.
    return m_server->listen(QHostAddress::LocalHost, port);
}

void StandInService::setReachable(bool reachable)
{
    // Nothing to do before listen has made a server.
    if (!m_server)
        return;
    if (!reachable && m_server->isListening()) {
        // The port is remembered before closing, so reopening takes the same one and baseUrl stays
        // valid.
        m_port = m_server->serverPort();
        m_server->close();
    } else if (reachable && !m_server->isListening()) {
        m_server->listen(QHostAddress::LocalHost, m_port);
    }
}

quint16 StandInService::port() const
{
    if (!m_server)
        return 0;
    // While closed, this is the remembered port.
    return m_server->isListening() ? m_server->serverPort() : m_port;
}

QString StandInService::baseUrl() const
{
    return (m_options.tls ? u"https://127.0.0.1:"_s : u"http://127.0.0.1:"_s) + QString::number(port());
}

// A scripted reply matches on the path without its query, for any method, and wins over the
// built-in endpoints.
void StandInService::scriptReply(const QByteArray& path, Reply reply) { m_scripts.insert(path, std::move(reply)); }

void StandInService::reset()
{
    m_users.clear();
    m_scripts.clear();
    m_requests.clear();
    m_tokens.clear();
    m_behaviour = Behaviour::Normal;
    m_delayMs = 0;
    m_connections = 0;
    // Reopens a closed port. Saving afterwards writes an empty user list to the data file.
    setReachable(true);
    saveToFile();
}

void StandInService::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // Counted for every connection, Deaf ones included.
        ++m_connections;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Drops the socket's buffer when it is destroyed; the pointer serves only as a key.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
        if (m_behaviour == Behaviour::Deaf) {
            // Stops taking bytes off the connection, so the client's sending stalls.
            socket->setReadBufferSize(1);
            continue;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // Bytes that arrived before the connection above are handled at once.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void StandInService::onReadyRead(QTcpSocket* socket)
{
    // Each socket gets a buffer on first use.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    // Example: with the blank line at 120 and a Content-Length of 30, 154 bytes are needed.
    if (buffer.size() < headerEnd + 4 + length)
        return; // the body is still coming
    request.body = buffer.mid(headerEnd + 4, length);
    // Clearing drops anything past this body, so each connection carries one request.
    buffer.clear();
    m_requests.append(request);
    // Emitted after appending, so a listener finds the request in m_requests.
    emit requestReceived();

    // Silent records the request but leaves the connection open with no answer.
    if (m_behaviour == Behaviour::Silent)
        return;
    const Reply reply = route(request);
    if (m_options.verbose) {
        std::printf("%s %s -> %d\n", request.method.constData(), request.path().constData(), reply.status);
        std::fflush(stdout);
    }
    if (m_delayMs > 0) {
        // The guard skips the answer when the client hung up during the delay.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(m_delayMs, this, [this, guard, reply] {
            if (guard)
                respond(guard, reply);
        });
    } else {
        respond(socket, reply);
    }
}

void StandInService::respond(QTcpSocket* socket, const Reply& reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        out += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    // The length is always the real body size; scripted headers cannot replace it, only repeat it.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    // Trickle writes the head at once, then one body byte per 100 ms from a timer parented to the
    // socket, so it dies with it. Example: a 5-byte body takes about half a second and then
    // closes.
    if (m_behaviour == Behaviour::Trickle && !reply.body.isEmpty()) {
        socket->write(out);
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = reply.body] {
            socket->write(body.mid((*sent)++, 1));
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
            }
        });
        timer->start(100);
        return;
    }
    out += reply.body;
    socket->write(out);
    socket->disconnectFromHost();
}

StandInService::Reply StandInService::route(const Request& request)
{
    const QByteArray path = request.path();
    if (auto scripted = m_scripts.constFind(path); scripted != m_scripts.cend())
        return *scripted;

    const bool post = request.method == "POST";
    if (path == "/versao/consultar") {
        if (request.method != "GET")
            return {405, "{}"};
        // A dummy scheme and host are put before the raw target so that QUrl can parse its query.
        const QUrlQuery query(QUrl::fromEncoded("http://x" + request.target));
        if (query.queryItemValue(u"aplicacao"_s) != u"GLEBORA"_s)
            return message(404, u"Aplicação não encontrada."_s);
        QVariantMap body;
        body.insert(u"versao"_s, m_options.versao);
        return {200, jsonOf(body)};
    }
    // Unknown paths get 404 before the method is checked; known paths other than POST get 405.
    if (path != "/login" && path != "/register" && path != "/forgot")
        return {404, "{}"};
    if (!post)
        return {405, "{}"};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
    // Bodies that are not JSON objects, empty ones included, get 400.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return message(400, u"Corpo da requisição não é um objeto JSON."_s);
    const QVariantMap body = document.object().toVariantMap();
    if (path == "/login")
        return login(body);
    if (path == "/register")
        return registerUser(body);
    return forgot(body);
}

StandInService::Reply StandInService::registerUser(const QVariantMap& body)
{
    const QString nome = body.value(u"nome"_s).toString().trimmed();
    // E-mails are trimmed and lowered, so lookups ignore case; the password is used exactly as
    // sent.
    const QString email = body.value(u"email"_s).toString().trimmed().toLower();
    const QString senha = body.value(u"senha"_s).toString();
    if (nome.isEmpty() || email.isEmpty() || senha.isEmpty())
        return message(400, u"Informe nome, e-mail e senha."_s);
    if (findUser(email))
        return message(409, u"E-mail já cadastrado."_s);
    QVariantMap reply;
    // 201 carries the public form of the user and no token.
    reply.insert(u"usuario"_s, addUser(nome, email, senha));
    return {201, jsonOf(reply)};
}

StandInService::Reply StandInService::login(const QVariantMap& body)
{
    const QString email = body.value(u"email"_s).toString().trimmed().toLower();
    const QString senha = body.value(u"senha"_s).toString();
    const User* user = findUser(email);
    // The same answer for an unknown e-mail and a wrong password.
    if (!user || senha.isEmpty())
        return message(401, u"E-mail ou senha inválidos."_s);
    // Rehashes with the user's own salt and iterations; the sizes are checked first, then the
    // bytes compared in constant time.
    const QByteArray hash = hashOf(senha, user->salt, user->iterations);
    if (hash.size() != user->hash.size() || CRYPTO_memcmp(hash.constData(), user->hash.constData(), size_t(hash.size())) != 0)
        return message(401, u"E-mail ou senha inválidos."_s);
    // Each login makes a new 64-hex-character token from 32 random bytes and keeps it in m_tokens.
    const QString token = QString::fromLatin1(randomBytes(32).toHex());
    m_tokens << token;
    QVariantMap reply;
    reply.insert(u"usuario"_s, publicForm(*user));
    reply.insert(u"token"_s, token);
    return {200, jsonOf(reply)};
}

StandInService::Reply StandInService::forgot(const QVariantMap& body)
{
    const QString email = body.value(u"email"_s).toString().trimmed().toLower();
    if (email.isEmpty())
        return message(400, u"Informe o e-mail."_s);
    if (!findUser(email))
        return message(404, u"E-mail não cadastrado."_s);
    // Nothing is sent; in verbose mode the address is only printed.
    if (m_options.verbose) {
        std::printf("(stand-in) a password-recovery link would be sent to %s\n", qPrintable(email));
        std::fflush(stdout);
    }
    return message(200, u"Link de recuperação enviado."_s);
}

QVariantMap StandInService::addUser(const QString& nome, const QString& email, const QString& senha)
{
    User user;
    // One past the last user's id, or 1 when there are none; with users 1, 2 and 5 the next is 6.
    user.id = m_users.isEmpty() ? 1 : m_users.last().id + 1;
    user.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    user.nome = nome;
    user.email = email.trimmed().toLower();
    user.salt = randomBytes(16);
    // The iteration count is stored with each user, so login uses the count the user was hashed
    // with.
    user.iterations = m_options.pbkdf2Iterations;
    user.hash = hashOf(senha, user.salt, user.iterations);
    m_users.append(user);
    // Every new user is written to the data file at once.
    saveToFile();
    return publicForm(user);
}

QVariantMap StandInService::publicForm(const User& user) const
{
    // Salt and hash are left out of anything sent to clients.
    QVariantMap map;
    map.insert(u"id"_s, user.id);
    map.insert(u"uuid"_s, user.uuid);
    map.insert(u"email"_s, user.email);
    map.insert(u"nome"_s, user.nome);
    return map;
}

StandInService::User* StandInService::findUser(const QString& email)
{
    // An exact match, so callers pass e-mails already lowered. The pointer is into m_users and
    // does not survive an append.
    for (User& user : m_users)
        if (user.email == email)
            return &user;
    return nullptr;
}

QByteArray StandInService::hashOf(const QString& senha, const QByteArray& salt, int iterations) const
{
    const QByteArray password = senha.toUtf8();
    QByteArray out(32, Qt::Uninitialized);
    // 32 bytes of PBKDF2-HMAC-SHA256 over the UTF-8 password.
    PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                      int(salt.size()), iterations, EVP_sha256(), int(out.size()),
                      reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

QByteArray StandInService::storedForm() const
{
    QJsonArray users;
    for (const User& user : m_users) {
        QJsonObject o;
        o.insert(u"id"_s, user.id);
        o.insert(u"uuid"_s, user.uuid);
        o.insert(u"nome"_s, user.nome);
        o.insert(u"email"_s, user.email);
        // Salt and hash are stored as hex, which load reads back with fromHex.
        o.insert(u"salt"_s, QString::fromLatin1(user.salt.toHex()));
        o.insert(u"hash"_s, QString::fromLatin1(user.hash.toHex()));
        o.insert(u"iterations"_s, user.iterations);
        users.append(o);
    }
    QJsonObject root;
    root.insert(u"algorithm"_s, u"PBKDF2-HMAC-SHA256"_s);
    root.insert(u"users"_s, users);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void StandInService::load()
{
    if (m_options.dataFile.isEmpty())
        return;
    QFile file(m_options.dataFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A missing or unparsable file, or one with no "users" array, leaves the list empty.
    const QJsonArray users = QJsonDocument::fromJson(file.readAll()).object().value(u"users"_s).toArray();
    for (const QJsonValue& value : users) {
        const QJsonObject o = value.toObject();
        User user;
        user.id = o.value(u"id"_s).toInteger();
        user.uuid = o.value(u"uuid"_s).toString();
        user.nome = o.value(u"nome"_s).toString();
        user.email = o.value(u"email"_s).toString();
        user.salt = QByteArray::fromHex(o.value(u"salt"_s).toString().toLatin1());
        user.hash = QByteArray::fromHex(o.value(u"hash"_s).toString().toLatin1());
        user.iterations = o.value(u"iterations"_s).toInt();
        // Only entries with an e-mail, a 32-byte hash and a positive iteration count are kept.
        if (!user.email.isEmpty() && user.hash.size() == 32 && user.iterations > 0)
            m_users.append(user);
    }
}

void StandInService::saveToFile() const
{
    if (m_options.dataFile.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_options.dataFile).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a
    // half-written file never takes its place.
    QSaveFile file(m_options.dataFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(storedForm());
    file.commit();
    // Owner-only permissions are set on the temporary file and again on the final file after
    // commit.
    QFile::setPermissions(m_options.dataFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
