#pragma once
// The type of every resource number. The resources depend on nothing, so the platform's text header
// takes the name from here.
using UINT = unsigned int;
