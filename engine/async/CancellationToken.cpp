/*
 * Turns a requested cancellation into an exception; a token without a source never throws.
 */
#include "engine/async/CancellationToken.h"

#include "engine/async/OperationCanceledException.h"

namespace eng {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

}  // namespace eng
