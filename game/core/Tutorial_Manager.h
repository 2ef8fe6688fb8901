#pragma once
// The tutorial's state.
class Tutorial_Manager {};
