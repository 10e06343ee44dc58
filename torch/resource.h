// Resource numbers of the torch.
#pragma once

#define IDS_TORCH_CLASS 1
#define IDI_TORCH 101
#define IDD_TORCH 105
