#include <windows.h>
#include <bcrypt.h>

#include "journal/sha256.h"

// The hash object of Windows' CNG. Opening the provider can only fail on a broken system;
// then the digest is empty and the caller logs no fingerprint rather than a wrong one.
struct Sha256::State {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    bool failed = false;
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.failed = BCryptOpenAlgorithmProvider(&s.algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0) < 0 ||
               BCryptCreateHash(s.algorithm, &s.hash, nullptr, 0, nullptr, 0, 0) < 0;
}

Sha256::~Sha256() {
    if (state_->hash) BCryptDestroyHash(state_->hash);
    if (state_->algorithm) BCryptCloseAlgorithmProvider(state_->algorithm, 0);
}

void Sha256::Update(const void* data, size_t size) {
    if (state_->failed || size == 0) return;
    auto bytes = static_cast<PUCHAR>(const_cast<void*>(data));
    state_->failed = BCryptHashData(state_->hash, bytes, static_cast<ULONG>(size), 0) < 0;
}

bool Sha256::Finish(uint8_t* digest) {
    return !state_->failed && BCryptFinishHash(state_->hash, digest, 32, 0) >= 0;
}
