/*
 * Runs an event handler and keeps its exceptions from the caller: they go to the application's
 * HandleException, or are dropped without an Application.
 */
#include "vcl/handler_call.h"

#include "vcl/application.h"
#include "vcl/exceptions.h"

namespace vcl::detail {

void Invoke(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& error) {
        if (Application) Application->HandleException(error);
    } catch (...) {
        if (Application) Application->HandleException(Exception("Unbekannter Fehler"));
    }
}

}  // namespace vcl::detail
