#pragma once

// The pictures compiled into the static window library are registered only
// when something asks for them; windows that show them call this first.
namespace DialogResources {
void load();
}
