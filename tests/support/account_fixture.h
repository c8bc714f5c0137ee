#pragma once

#include "common/api.h"
#include "support/fake_credential_store.h"
#include "support/fake_platform.h"
#include "support/stand_in_service.h"

#include <gtest/gtest.h>

// The stand-in of the maker's service shared by a test program: the service's
// base address is read once per process, so every test talks to this one.
// Its accounts use few hashing rounds, to keep the tests quick.
StandInService& sharedStandIn();

// Time-outs of the requests made while it lives.
class ScopedApiTimeouts {
public:
    explicit ScopedApiTimeouts(ApiTimeouts timeouts) : m_previous(Api::timeouts()) { Api::setTimeouts(timeouts); }
    ~ScopedApiTimeouts() { Api::setTimeouts(m_previous); }

    // The time-outs scaled as the tests' waits are (support/waits.h): for a
    // test whose requests must be answered, or still running, within them,
    // which the slower sanitized build on a busy machine may not manage.
    static ApiTimeouts scaled(ApiTimeouts timeouts)
    {
        for (std::chrono::milliseconds* t : {&timeouts.connect, &timeouts.send, &timeouts.receive, &timeouts.total})
            *t *= TestWaits::scale();
        return timeouts;
    }

private:
    ApiTimeouts m_previous;
};

// A fresh platform (preferences), credential store and stand-in for each test.
class AccountTest : public ::testing::Test {
protected:
    AccountTest() : service(sharedStandIn()) { service.reset(); }

    // The preference SESSAO_USUARIO as stored, parsed.
    QVariantMap storedSession() const;

    FakePlatform platform;
    std::shared_ptr<FakeCredentialStore> store = FakeCredentialStore::install();
    StandInService& service;
};
