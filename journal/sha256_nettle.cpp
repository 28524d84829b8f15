/*
 * Backs Sha256 with Nettle: the constructor starts the context, Update feeds it, and Finish reads
 * it out and always reports success.
 */
#include <nettle/sha2.h>

#include "journal/sha256.h"

struct Sha256::State {
    sha256_ctx context;
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
    sha256_init(&state_->context);
}

Sha256::~Sha256() = default;

void Sha256::Update(const void* data, size_t size) {
    sha256_update(&state_->context, size, static_cast<const uint8_t*>(data));
}

bool Sha256::Finish(uint8_t* digest) {
    sha256_digest(&state_->context, SHA256_DIGEST_SIZE, digest);
    return true;
}
