// The Wexen Rhythm drum machine as a simulated instrument: it answers the handshake without a
// session and takes no device-data request. Its state and answers join here with its tab.
#include "SimulatedModel.h"

namespace korvane::test
{
namespace
{
const SimulatedModelRegistration registration{ firstGenerationModel (102) };
} // namespace
} // namespace korvane::test
