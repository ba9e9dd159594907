#pragma once

// Per-level values of every ability kind.
class PlayerBuffConfigDataCollection {};
