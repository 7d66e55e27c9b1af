import * as drawings from "lucide-react";

const ICONS = {
  home: drawings.House,
  box: drawings.Box,
  puzzle: drawings.Puzzle,
  video: drawings.Video,
  server: drawings.Server,
  settings: drawings.Settings,
  play: drawings.Play,
  plus: drawings.Plus,
  search: drawings.Search,
  x: drawings.X,
  minus: drawings.Minus,
  square: drawings.Square,
  download: drawings.Download,
  upload: drawings.Upload,
  trash: drawings.Trash2,
  folder: drawings.Folder,
  refresh: drawings.RefreshCw,
  zap: drawings.Zap,
  share: drawings.Share2,
  copy: drawings.Copy,
  check: drawings.Check,
  down: drawings.ChevronDown,
  left: drawings.ChevronLeft,
  right: drawings.ChevronRight,
  user: drawings.User,
  logout: drawings.LogOut,
  alert: drawings.TriangleAlert,
  film: drawings.Film,
  camera: drawings.Camera,
  clock: drawings.Clock,
  cpu: drawings.Cpu,
  sword: drawings.Sword,
  trees: drawings.Trees,
  sparkles: drawings.Sparkles,
  gamepad: drawings.Gamepad2,
  external: drawings.ExternalLink,
  more: drawings.Ellipsis,
  stop: drawings.Square,
  archive: drawings.Archive,
  globe: drawings.Globe,
  pin: drawings.Pin,
  lock: drawings.Lock,
  key: drawings.KeyRound,
  info: drawings.Info,
  layers: drawings.Layers,
  image: drawings.Image,
  eye: drawings.Eye,
  eyeoff: drawings.EyeOff,
  code: drawings.Code,
  wrench: drawings.Wrench,
  shield: drawings.Shield,
  record: drawings.Circle,
  clips: drawings.Clapperboard,
  scissors: drawings.Scissors,
  edit: drawings.Pencil,
  volume: drawings.Volume2,
  mute: drawings.VolumeX,
  pause: drawings.Pause,
  music: drawings.Music,
  skipback: drawings.SkipBack,
  skipfwd: drawings.SkipForward,
  list: drawings.List,
  menu: drawings.Menu,
  users: drawings.Users,
  burger: drawings.Hamburger,
  crown: drawings.Crown,
  flame: drawings.Flame,
  star: drawings.Star,
  skull: drawings.Skull,
  heart: drawings.Heart,
  trophy: drawings.Trophy,
  monitor: drawings.Monitor,
  undo: drawings.Undo2,
  arrow: drawings.ArrowRight,
  palette: drawings.Palette,
  bell: drawings.Bell,
  command: drawings.Command,
};

export type IconName = keyof typeof ICONS;

const FILLED: IconName[] = ["play", "stop", "record", "pause"];

interface IconProps {
  name: IconName;
  size?: number;
  stroke?: number;
  className?: string;
}

/** A vector icon in the current text colour. */
export function Icon({ name, size = 20, stroke = 2, className }: IconProps) {
  const Drawing = ICONS[name] ?? ICONS.box;
  const fill = FILLED.includes(name) ? "currentColor" : "none";
  return <Drawing size={size} strokeWidth={stroke} fill={fill} className={className} aria-hidden />;
}
