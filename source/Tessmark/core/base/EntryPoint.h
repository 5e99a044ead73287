#pragma once

namespace Tolvar {

/// Asks the host to load its modeler module, and does not mind if it cannot. Runs once, when the library is loaded.
void onProcessAttach() noexcept;

}  // namespace Tolvar
