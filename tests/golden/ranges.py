import tkinter as tk
import time
import threading
from tkinter import messagebox

class Quillform:
    def __init__(self, 启动窗口):
        self.点击记录 = False
        self.启动窗口 = 启动窗口
        self.启动窗口.title('Quillform_DesignWindow')
        self.启动窗口.resizable(width=False, height=False)
        screenwidth = self.启动窗口.winfo_screenwidth()
        screenheight = self.启动窗口.winfo_screenheight()
        size = '%dx%d+%d+%d' % (520, 300, (screenwidth - 520) / 2, (screenheight - 300) / 2)
        self.启动窗口.geometry(size)
        
        self.微调框1 = tk.Spinbox(self.启动窗口,from_=0,to=100,increment=1, font=('微软雅黑', 9))
        self.微调框1.place(x=10,y=10,width=120,height=24)
        
        self.微调框2 = tk.Spinbox(self.启动窗口,from_=-5,to=5,increment=2,command=self.微调框2_值被改变,state='disabled', font=('微软雅黑', 12))
        self.微调框2.place(x=10,y=40,width=120,height=24)
        
        self.微调框3 = tk.Spinbox(self.启动窗口,from_=3,to=10,increment=1, font=('微软雅黑', 9))
        self.微调框3.bind('<Button-1>',self.微调框3_被鼠标左键按下)
        self.微调框3.place(x=10,y=70,width=120,height=24)
        
        self.滑块1 = tk.Scale(self.启动窗口,from_=0,to=100,orient=tk.HORIZONTAL)
        self.滑块1.place(x=150,y=10,width=160,height=44)
        
        self.滑块2 = tk.Scale(self.启动窗口,label='音量 \'x\'',from_=1,to=11,orient=tk.VERTICAL,command=self.滑块2_值被改变)
        self.滑块2.bind('<ButtonRelease-1>',lambda event: self.滑块2_被鼠标左键单击(),'+')
        self.滑块2.place(x=320,y=10,width=60,height=200)
        
        self.滑块3 = tk.Scale(self.启动窗口,from_=100,to=0,orient=tk.HORIZONTAL,state='disabled')
        self.滑块3.place(x=150,y=70,width=160,height=44)
        
        self.画布1 = tk.Canvas(self.启动窗口,bg='white')
        self.画布1.place(x=10,y=130,width=120,height=80)
        
        self.画布2 = tk.Canvas(self.启动窗口,bg='#1A2b3c')
        self.画布2.bind('<Motion>',self.画布2_鼠标在组件上移动)
        self.画布2.place(x=150,y=130,width=60,height=60)
        
        self.画布3 = tk.Canvas(self.启动窗口,bg='LightSteelBlue')
        self.画布3.place(x=220,y=130,width=60,height=60)
        
        
    def 信息框(self,标题='提示',提示内容='你好Lumbra',类型=0):
        '0普通信息框,1带确认取消信息框,2黄色警告,3红色错误,4黄色警告重试'
        if 类型 == 0:
            return messagebox.showinfo(标题,提示内容)
        elif 类型 == 1:
            return messagebox.askokcancel(标题, 提示内容)#确定返回True 取消返回False
        elif 类型 == 2:
            return messagebox.showwarning(标题, 提示内容)
        elif 类型 == 3:
            return messagebox.showerror(标题, 提示内容)
        elif 类型 == 4:
            return messagebox.askretrycancel(标题, 提示内容)#重试返回True 取消返回False

        
    
    def 微调框2_值被改变(self,event=None):
        print('值被改变')
        
    def 微调框3_被鼠标左键按下(self,event):
        print('被鼠标左键按下')
        
    def 滑块2_被鼠标左键单击(self):
        threading.Thread(target=self.滑块2_被鼠标左键单击_线程).start()
        
    def 滑块2_被鼠标左键单击_线程(self):
        time.sleep(0.25)
        if self.点击记录 == False:
            self.点击记录 = True
            time.sleep(0.2)
            self.点击记录 = False
            print('鼠标左键单击')
        else:
            self.点击记录 = False
        
    def 滑块2_值被改变(self,event=None):
        print('值被改变')
        
    def 画布2_鼠标在组件上移动(self,event):
        鼠标x = event.x
        鼠标y = event.y
        print('鼠标在组件上移动|'+str(鼠标x)+','+str(鼠标y))
        
if __name__ == '__main__':
    root = tk.Tk()
    app = Quillform(root)
    root.mainloop()
    