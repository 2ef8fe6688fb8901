#pragma once
// A placeholder for payments; purchases go through the store and the reward packages.
class Pay_Manager {};
