// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/errors.h"

#include "app/widgets/messages.h"
#include "app/text.h"
#include "engine/errors.h"

#include <new>

namespace app {

namespace {

// The error box text of whatever a handler threw.
QString DescribeCurrentException() {
    try {
        throw;
    } catch (const Error& e) {
        return e.text();
    } catch (const engine::ConversionError& e) {
        return QStringLiteral("'%1' is not a valid integer value").arg(FromBytes(e.text));
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace

void CheckCapacity(std::size_t length, std::size_t capacity) {
    if (length > capacity) throw Error(QStringLiteral("Text exceeds memo capacity"));
}

void ShowCurrentError() noexcept {
    try {
        ShowError(DescribeCurrentException());
    } catch (...) {
        // Nothing more can be reported once the error box itself fails.
    }
}

} // namespace app
